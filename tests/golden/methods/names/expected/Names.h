// CONSTANTS

// CLASS DECLARATION
class Names_Class {
private:
    Serial_Class ser;
public:
    long run(long x);
    long plain(long x);
    long glued(long x);
};

