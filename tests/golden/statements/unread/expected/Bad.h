// CONSTANTS

// CLASS DECLARATION
class Bad_Class {
private:
public:
    long bad(long a, long b);
};

