// Hands the bytes on to Files::Write under the given name.
void Write(const std::string& file, std::string_view bytes) { Files::Write(file, bytes); }
