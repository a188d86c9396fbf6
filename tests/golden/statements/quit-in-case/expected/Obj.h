// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long loops(void);
};

