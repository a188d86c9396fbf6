// Statement forms that random Spin programs found computing otherwise than the
// chip. Every expected value was recorded from the chip: the reference compiler
// (openspin) compiled these objects and the simulator ran them on the chip's ROM
// interpreter, printing each method's result over serial pin 30.
#include "spin.h"
#include "forms.h"
#include "values.h"
#include "check.h"

// Runs two objects, f and v, through short calls and compares each result with a recorded number.
// Many methods are called with several arguments so that different outcomes are covered, such as
// TRUE (-1) and FALSE (0). One instance of each object serves all its calls, so whatever a method
// leaves in its object's variables is there for the next one. The recorded numbers are data: a
// mismatch is not settled by editing them.
int main() {
    forms_Class& f = spin_host::New<forms_Class>();
    values_Class& v = spin_host::New<values_Class>();
    EXPECT(f.conxneg(), -1);
    EXPECT(f.conround(0), -2);
    EXPECT(f.conround(1), 0);
    EXPECT(f.conround(2), 0);
    EXPECT(f.conround(3), 3);
    EXPECT(f.andset(3), 0);
    EXPECT(f.orset(0), 0);
    EXPECT(f.orset(2), 0);
    // The sign matters: -2 gives 1 where 2 gives 0, so an argument that lost its sign would fail.
    EXPECT(f.caseneg(-2), 1);
    EXPECT(f.caseneg(2), 0);
    EXPECT(f.caseneg(-4), 2);
    EXPECT(f.caseneg(3), 2);
    EXPECT(f.caseneg(-1), 1);
    EXPECT(f.unaryidx(), -439);
    EXPECT(f.andidx(), -99);
    EXPECT(f.incfunc(0), 10191);
    EXPECT(f.incfunc(5), 10195);
    EXPECT(f.longview(7), -1);
    EXPECT(f.lookorder(1), 1);
    EXPECT(f.lookorder(3), 203);
    EXPECT(f.lookdorder(0), 101);
    EXPECT(f.lookdorder(2), 303);
    EXPECT(f.notmix(-5, 0), -1);
    EXPECT(f.notmix(-5, 3), 0);
    EXPECT(f.notstmt(0), -1);
    EXPECT(f.notstmt(9), 0);
    EXPECT(f.randview(0), 1);
    EXPECT(f.repidx(), 64);
    // 300 does not fit a byte, whose low 8 bits would be 44, and 70001 does not fit a word: these
    // results must come back uncut.
    EXPECT(f.bval(300), 300);
    EXPECT(f.wval(70000), 70001);
    EXPECT(f.brand(), -805306367);
    EXPECT(f.postclear(), 10);
    // In hex this is $06_0606, and the result of moves() below is $44_3322, which makes a wrong
    // byte easy to find.
    EXPECT(f.fills(), 394758);
    EXPECT(f.moves(), 4469538);
    EXPECT(f.negpost(5), 879284645);
    EXPECT(f.negpostx(5), -879284645);
    EXPECT(f.sqrtlit(), 65535);
    EXPECT(f.rightfirst(), 2);
    EXPECT(f.repfrom(), 3);
    EXPECT(f.notcond(3, 5), 0);
    EXPECT(f.notcond(0, 5), 1);
    EXPECT(f.leand(1, 2, 1), -1);
    EXPECT(f.leand(3, 2, 1), 100);
    EXPECT(f.geinside(3, 2), -1);
    EXPECT(f.eqinside(2, 2), -1);
    EXPECT(f.trapcmp(9), -1);
    EXPECT(f.trapcmp(1), 0);
    EXPECT(f.trapmax(9), 9);
    EXPECT(f.trapmin(9), 9);
    EXPECT(f.trapmulhigh(8), 2);
    EXPECT(f.trapand(0), 0);
    EXPECT(f.trapand(3), -1);
    EXPECT(f.trapeq(5), -1);
    EXPECT(f.trapeq(4), 0);
    EXPECT(f.traprotate(9), 41943041);
    EXPECT(f.lookhuge(20), 20);
    EXPECT(f.lookhuge(5), 5);
    // This is $8000_0008, the 32-bit form of 2147483656: the result has passed the largest
    // positive long and wrapped to negative.
    EXPECT(f.lookhuge(-3), -2147483640);
    EXPECT(v.preinc(), 0);
    EXPECT(v.predec(), 255);
    EXPECT(v.postinc(), 255000);
    EXPECT(v.viewset(300), 300);
    EXPECT(v.memstore(-1), -1);
    EXPECT(v.wordmul(30000), 90000);
    EXPECT(v.bytesex(), -128);
    EXPECT(v.bnot(), -6);
    EXPECT(v.notprec(0), 0);
    EXPECT(v.notprec(5), 0);
    EXPECT(v.notprec2(0), 0);
    EXPECT(v.notprec2(5), -1);
    EXPECT(v.notprec3(0, 1), -1);
    EXPECT(v.notprec3(-2, 1), -1);
    // For the same arguments lookz gives one less than lookhuge: 19 against 20, and for -3
    // -2147483641 against -2147483640.
    EXPECT(v.lookz(20), 19);
    EXPECT(v.lookz(-3), -2147483641);
    EXPECT(v.constnot(0), 4);
    // 46340 squared is 2147395600, while 46341 squared no longer fits a signed 32-bit long.
    EXPECT(v.sqrt2(), 46340);
    EXPECT(v.bpost(), 255255);
    EXPECT(v.wassign(-1), -1);
    EXPECT(v.notwb(0), -1);
    EXPECT(v.notwb(4), 0);
    EXPECT(v.repstep(), 259);
    EXPECT(v.andeqsp(5, 0), 0);
    EXPECT(v.fieldset(300), 300);
    EXPECT(v.fieldadd(100), 300);
    EXPECT(v.sqrtwrap(), -2147418114);
    EXPECT(v.repmem(), 321000);
    EXPECT(v.memread(), 7);
    EXPECT(v.wordtarget(), 72);
    EXPECT(v.wordcompare(3), -1);
    EXPECT(v.wordcompare(9), 0);
    // As with fieldset(300), a result cut to a byte would be 44.
    EXPECT(v.byteminset(300), 300);
    EXPECT(v.notindex(0), -1);
    EXPECT(v.notindex(1), 0);
    EXPECT(v.repview(), 124024);
    return Summary();
}
