// Names that C++ would read otherwise, and constants of a used object.
#include "spin.h"
#include "Part.h"
#include "names.h"
#include "check.h"

int main() {
    names_Class n{};
    EXPECT(n.keywords(4), ((5 * 2) + 5) * 10);
    EXPECT(n.commented(), 4);
    EXPECT(n.named(), 6);             // Result is the return name r
    EXPECT(n.otherconstants(), 6 + 9600);
    EXPECT(Part_MODE, 3);             // the class and constants follow the file
    EXPECT(n.fromcon(), 19200);
    EXPECT(n.fromdat(0), 3);
    EXPECT(n.fromdat(1), 4);
    return Summary();
}
