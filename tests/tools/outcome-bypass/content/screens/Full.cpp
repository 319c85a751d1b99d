// Save writes and answers Engine::NoRoom by telling; other exceptions pass through.
void Write();
void Tell();
void Save() {
    try {
        Write();
    } catch (const Engine::NoRoom&) {
        Tell();
    }
}
