// Creates the data folder by handing its path to Files::CreateFolder.
void MakeDataFolder(const std::string& data) { Files::CreateFolder(data); }
