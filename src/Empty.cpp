// Lets a folder that has no sources yet be a target.
