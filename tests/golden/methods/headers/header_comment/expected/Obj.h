// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long w(long a);
};

