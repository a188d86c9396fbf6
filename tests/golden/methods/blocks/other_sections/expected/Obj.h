// CONSTANTS
#define Obj_LIMIT 3

// CLASS DECLARATION
class Obj_Class {
private:
    hub_long count;
public:
    long get(void);
    long put(long x);
};

