// CONSTANTS

// CLASS DECLARATION
class Mixed_Class {
private:
public:
    long which(void);
};

