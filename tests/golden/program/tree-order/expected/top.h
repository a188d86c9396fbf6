// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    left_Class left;
    Right_Class right;
    left_Class again;
public:
    long go(void);
};

