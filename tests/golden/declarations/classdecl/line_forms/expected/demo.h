// CONSTANTS
#define demo_SIZE 4

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    hub_byte buf [ demo_SIZE ]; // input
    hub_word a , b [ 4 ] , c;
    long blink(void);
    long idle();
public:
    long start(long pin, long baud);
    long go(void);
};

