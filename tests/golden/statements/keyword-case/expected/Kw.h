// CONSTANTS

// CLASS DECLARATION
class Kw_Class {
private:
public:
    long go(long a, long b);
};

