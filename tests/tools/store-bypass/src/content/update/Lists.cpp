// A list written straight to the data folder, by the file layer.
void SaveList(const std::string& bytes) { Files::Write(ContentFiles::InData("files.txt"), bytes); }

// Allowed: reading, and a comment that names Files::Write.
std::string LoadList() { return Files::Read(ContentFiles::InData("files.txt")); }
