// Passes path and text to Files::Write without a step between.
void WriteAllText(const std::string& path, const std::string& text) { Files::Write(path, text); }
