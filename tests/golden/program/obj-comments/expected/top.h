// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    Direct_Class ping;
    Direct_Class serial;
    Direct_Class arr[2];
public:
    long go(void);
};

