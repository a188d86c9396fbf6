// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long b(void);
public:
    long a(void);
};

