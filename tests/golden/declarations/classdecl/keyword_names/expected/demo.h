// CONSTANTS
#define demo_char 1
#define demo_new ( demo_char + 1)
#define demo_union 0
#define demo_BYTE 1

// CLASS DECLARATION
class demo_Class {
private:
    hub_long int_ , register_ [ demo_char ];
    hub_byte class_;
    hub_word default_;
    serial_Class delete_;
public:
};

