// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    // Five letters, carriage return 13, line feed 10 and the ending zero fill the eight bytes
    // exactly.
    hub_bytes<8> msg = {'H', 'e', 'l', 'l', 'o', 13, 10, 0};
    hub_byte one = 'A';
    // This takes no storage, so the name marks the spot between one and pair.
    hub_byte empty[0];
    hub_bytes<2> pair = {'a', 'b'};
    // There is no ending zero here, so a reader that looks for one would run on into bs.
    hub_bytes<4> quote = {'i', 't', '\'', 's'};
    hub_bytes<3> bs = {'a', '\\', 'b'};
    // The 19 characters of the text plus the ending zero make 20.
    hub_bytes<20> text = {'T', 'h', 'e', ' ', 'q', 'u', 'i', 'c', 'k', ' ', 'b', 'r', 'o', 'w', 'n', ' ', 'f', 'o', 'x',
        0};
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_bytes<8>& msg = demo_dat.msg;
[[maybe_unused]] static hub_byte& one = demo_dat.one;
[[maybe_unused]] static hub_byte& empty = reinterpret_cast<hub_byte&>(demo_dat.empty);
[[maybe_unused]] static hub_bytes<2>& pair = demo_dat.pair;
[[maybe_unused]] static hub_bytes<4>& quote = demo_dat.quote;
[[maybe_unused]] static hub_bytes<3>& bs = demo_dat.bs;
[[maybe_unused]] static hub_bytes<20>& text = demo_dat.text;

