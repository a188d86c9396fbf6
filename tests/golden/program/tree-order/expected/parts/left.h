// CONSTANTS

// CLASS DECLARATION
class left_Class {
private:
    shared_Class s;
public:
    long value(void);
};

