// CONSTANTS

// CLASS DECLARATION
class Ctl_Class {
private:
    hub_long total;
    long check(long v);
public:
    long run(long n);
};

