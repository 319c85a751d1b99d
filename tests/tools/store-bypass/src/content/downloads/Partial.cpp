// Appends to the target's name plus .temp, keeping bytes already there.
std::FILE* OpenPartial(const std::string& target) { return std::fopen((target + ".temp").c_str(), "ab"); }
