// CONSTANTS

// CLASS DECLARATION
class Right_Class {
private:
    shared_Class s;
    leaf_Class t;
public:
    long value(void);
};

