// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    hub_long x;
    serial_Class sio;
    long helper(long a);
    long other(void);
public:
    long main(void);
    long stop(void);
};

