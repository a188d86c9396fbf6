// Memory layout as Spin lays it out: VAR longs, then words, then bytes; a
// method that addresses or indexes its result, parameters or locals keeps
// them as consecutive longs (result, parameters, locals). Mixed-case names in
// a child and in its parent.
#include "Top.h"
#include "check.h"

int main() {
    SerialLike_Class& s = spin_host::New<SerialLike_Class>();
    // longmove copies RxPin, TxPin, MODE_, BaudRate: 3*1000 + 1*100 + 2*10 + 9600/9600
    EXPECT(s.Start(3, 1, 2, 9600), 3121);
    // Rx_Pin + Tx_Pin + Mode (long[@rx_pin][2])
    EXPECT(s.Pins(), 3 + 1 + 2);
    // long[@a][1] = b, long[@result][2] = b: 4; d0 = {1, 11, 21}: 4 + 1 + 21 + c[1] (= d0) 1
    EXPECT(s.Frame(1, 2, 3), 27);
    // a[1] is b: 5 + 5
    EXPECT(s.Indexed(4, 5), 10);
    // byte[@w1][1] = $12, byte[@w1][2] = $78 (W2's low byte), word[@w1][1] = W2
    EXPECT(s.Words(), Spin(0x12785678));
    // after W2: RxBuf[0] $9A, RxBuf[1] $BC, then RxBuf[2], RxBuf[3], B1 $DE

    EXPECT(s.AfterWords(), 0x9A + (0xBC << 8) + (0xDE << 16));

    // @byte[p][3] is p + 3, @word[p][2] is p + 4; the bytemove shifts "abc" to "aab"
    hub_bytes<4>& text = spin_host::New<hub_bytes<4>>();
    text = {'a', 'b', 'c', 0};
    EXPECT(s.AddressOf(ADDR(text)), 3 + 40);
    EXPECT(text[2], 'b');

    // Rx_Pin[2] is Mode := 7; rx_pin[1] is Tx_Pin (1); w1[1] is W2 ($5678)
    EXPECT(s.Neighbours(), 1 + 70 + 0x5678 * 100);

    Top_Class& t = spin_host::New<Top_Class>();
    // Start gives 3*1000 + 100 + 20 + 2 = 3122; Pins = 6: 3122 + 60000
    EXPECT(t.Go(), 3122 + 60000);
    EXPECT(t.Size(), 4);
    return Summary();
}
