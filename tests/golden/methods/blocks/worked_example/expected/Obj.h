// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long next(void);
public:
    long main(void);
};

