// Cogs run in the order they were started: cognew returns once the new cog
// runs, and of two waits for the same time the one begun first ends first.
// Fifty rounds each of a race for a lock after the same wait, 10 ms and 100 us
// (below the host's usual sleep granularity): the first-started cog wins every
// round. The chip's answer: 50 and 50.
#include "spin.h"
#include "order.h"
#include "check.h"

int main() {
    order_Class& o = spin_host::New<order_Class>();  // in the hub: the cogs' stacks are hub memory
    EXPECT(o.race(50, 800000), 50);
    EXPECT(o.race(50, 8000), 50);
    return Summary();
}
