// CONSTANTS

// CLASS DECLARATION
class Parallax_Serial_Terminal_Class {
private:
public:
    long Start(long baud);
    long Str(long p);
};

