// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long d(void);
public:
    long a(void);
    long b(void);
    long c(void);
};

