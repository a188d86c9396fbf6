// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    nowhere_Class a;
    none_Class b;
public:
    long go(void);
};

