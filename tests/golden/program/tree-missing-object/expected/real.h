// CONSTANTS

// CLASS DECLARATION
class real_Class {
private:
    phantom_Class g;
public:
    long x(void);
};

