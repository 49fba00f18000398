// Holds the place of the device layer in the build.
