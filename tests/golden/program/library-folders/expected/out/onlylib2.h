// CONSTANTS

// CLASS DECLARATION
class onlylib2_Class {
private:
public:
    long which(void);
};

