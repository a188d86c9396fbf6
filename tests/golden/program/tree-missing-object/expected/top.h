// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    ghost_Class a;
    real_Class b;
public:
    long go(void);
};

