// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    Parallax_Serial_Terminal_Class pst;
    FullDuplexSerial_Class ser;
    FullDuplexSerialPlus_Class plus;
    own_Class own;
public:
    long go(void);
};

