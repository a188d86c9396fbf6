// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long deep(void);
};

