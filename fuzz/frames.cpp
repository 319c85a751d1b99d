// What arrives on the game link, with and without the proxy's head.

#include "platform/network/NetMsg.h"
#include "support/Fuzz.h"

void Fuzz::Read(const std::string& bytes) {
    const int size = static_cast<int>(bytes.size());
    for (const bool isServer : {false, true}) {
        SDK::Scripts::Network::NetMsg frame;
        int offset = 0, result = 0;
        for (int start = 0; frame.BytesToObject(isServer, bytes, offset, size - offset, result); start = offset)
            Check(offset > start && offset <= size);
    }
}
