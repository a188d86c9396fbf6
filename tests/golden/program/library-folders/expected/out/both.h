// CONSTANTS

// CLASS DECLARATION
class both_Class {
private:
public:
    long which(void);
};

