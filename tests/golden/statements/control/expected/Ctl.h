// CONSTANTS

// CLASS DECLARATION
class Ctl_Class {
private:
    long total;
    long check(long v);
public:
    long run(long n);
};

