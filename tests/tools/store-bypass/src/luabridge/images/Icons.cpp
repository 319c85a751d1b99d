// Keeps a value in a file's extended attribute; Known counts an empty value as absent.
void Remember(const std::string& file, const std::string& value) {
    ::setxattr(file.c_str(), "user.icon", value.data(), value.size(), 0);
}

bool Known(const std::string& file) { return ::getxattr(file.c_str(), "user.icon", nullptr, 0) > 0; }
