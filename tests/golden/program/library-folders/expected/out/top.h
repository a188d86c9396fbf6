// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    both_Class near;
    onlylib2_Class far;
    Mixed_Class cased;
public:
    long go(void);
};

