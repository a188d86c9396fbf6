// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    Serial_Class sio;
public:
};

