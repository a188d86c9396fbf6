// CONSTANTS

// CLASS DECLARATION
class shared_Class {
private:
public:
    long one(void);
};

