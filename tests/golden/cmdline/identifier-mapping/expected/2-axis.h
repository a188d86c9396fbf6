// CONSTANTS

// CLASS DECLARATION
class _2_axis_Class {
private:
public:
};

