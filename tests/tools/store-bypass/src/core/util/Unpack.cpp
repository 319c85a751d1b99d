// Extracts an archive into a folder, and renames files through std::filesystem.
void Unpack(const Engine::Zip::Reader& reader, const std::string& folder) { reader.ExtractAll(folder); }

void Rename(const std::string& from, const std::string& to) { std::filesystem::rename(from, to); }
