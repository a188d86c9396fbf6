// A parent object that uses a child object through OBJ, each translated by a
// run of its own and linked into one program.
#include "spin.h"
#include "counter.h"
#include "machine.h"
#include "check.h"

int main() {
    machine_Class m{};
    EXPECT(m.run(), 14 * 1000 + 102);  // each instance has its own VAR
    EXPECT(m.guarded(7), 7);
    EXPECT(m.guarded(70), 70);         // the child aborts, the parent traps it
    EXPECT(m.scaled(), 300 + 102);
    EXPECT(counter_INCREMENT, 2);           // the child's constant in its header
    counter_Class c{};                 // {}: VAR starts at 0, as in Spin
    EXPECT(c.value(), 0);
    c.init(5);
    EXPECT(c.bump(), 7);
    return Summary();
}
