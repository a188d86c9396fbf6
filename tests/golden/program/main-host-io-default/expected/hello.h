// CONSTANTS

// CLASS DECLARATION
class hello_Class {
private:
    Parallax_Serial_Terminal_Class term;
public:
    long main(void);
};

