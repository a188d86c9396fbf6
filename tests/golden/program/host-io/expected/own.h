// CONSTANTS

// CLASS DECLARATION
class own_Class {
private:
public:
    long run(void);
};

