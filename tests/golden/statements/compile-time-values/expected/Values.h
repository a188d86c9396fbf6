// CONSTANTS
#define Values_RATE 0x40200000
#define Values_SIZE 4

// CLASS DECLARATION
class Values_Class {
private:
    hub_long speed , table [ Values_SIZE ];
    serial_Class io;
public:
    long go(long n);
};

