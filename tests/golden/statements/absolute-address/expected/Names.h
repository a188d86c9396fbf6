// CONSTANTS

// CLASS DECLARATION
class Names_Class {
private:
    serial_Class ser;
public:
    long show(long i);
};

