// Names that C++ would read otherwise, and constants of a used object.
#include "spin.h"
#include "part.h"
#include "names.h"
#include "check.h"

int main() {
    names_Class n{};
    EXPECT(n.keywords(4), ((5 * 2) + 5) * 10);
    EXPECT(n.commented(), 4);
    EXPECT(n.named(), 6);             // Result is the return name r
    EXPECT(n.otherconstants(), 6 + 9600);
    EXPECT(part_MODE, 3);
    return Summary();
}
