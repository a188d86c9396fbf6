// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long start(void);
    long stop(void);
};

