// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long start(void);
public:
    long main(void);
    long get(void);
    long set(long v);
    long add(long x, long y);
};

