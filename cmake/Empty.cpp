// Keeps a game library with no sources yet a valid target.
